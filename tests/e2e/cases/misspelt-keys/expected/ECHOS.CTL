%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      FIDO.GER
    MsgInfo      Fidonet in Deutschland
    Echomail     D:\MSGS\FIDO
    Origin       0 Online User der Testbox
End Area
%
%
AREA A2
    MsgAccess    Normal
    Type         Squish
    MsgName      ANGEBOTE.GER
    MsgInfo      Angebote
    Echomail     D:\MSGS\ANGEBOTE
    Origin       0 Online User der Testbox
End Area
%
