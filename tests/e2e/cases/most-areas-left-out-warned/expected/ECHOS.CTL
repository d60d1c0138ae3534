%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         *.MSG
    MsgName      FOUR
    MsgInfo      Vier
    Echomail     D:\FOUR
    Origin       0 Online User der Testbox
End Area
%
