%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA D1  
    MsgAccess    Normal
    Type         Squish
    MsgName      ONE
    MsgInfo      ONE
    Echomail     D:\ONE
    Origin       0 Online User der Testbox
End Area
%
%
AREA D2  
    MsgAccess    Normal
    Type         *.MSG
    MsgName      TWO
    MsgInfo      TWO
    Echomail     D:\TWO
    Origin       0 Online User der Testbox
End Area
%
