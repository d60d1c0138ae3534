%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         *.MSG
    MsgName      FIDO.GER
    MsgInfo      Fidonet
    Echomail     D:\MSGS\FIDO
    Origin       0 Online User der Testbox
End Area
%
