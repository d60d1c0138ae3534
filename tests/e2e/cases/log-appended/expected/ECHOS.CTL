%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      ONE
    MsgInfo      one
    Echomail     D:\ONE
    Origin       0 Online User der Testbox
End Area
%
