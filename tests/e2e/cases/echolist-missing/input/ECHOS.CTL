%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      FIDO.GER
    MsgInfo      Fidonet in Deutschland
    Echomail     D:\MSGS\FIDOGER
    Origin       0 Online User der Testbox
End Area
%
%
