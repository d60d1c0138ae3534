%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         *.MSG
    MsgName      ONE
    MsgInfo      one
    Echomail     D:\MSG\ONE
    Origin       0 Online User der Testbox
End Area
%
%
AREA A2
    MsgAccess    Normal
    Type         *.MSG
    MsgName      TWO
    MsgInfo      two
    Echomail     D:\MSG\TWO
    Origin       0 Online User der Testbox
End Area
%
