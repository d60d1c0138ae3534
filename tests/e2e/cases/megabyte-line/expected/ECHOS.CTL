%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         *.MSG
    MsgName      LAST
    MsgInfo      Letzter
    Echomail     D:\LAST
    Origin       0 Online User der Testbox
End Area
%
