%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA F1
    MsgAccess    Normal
    Type         Squish
    MsgName      FIDO.GER
    MsgInfo      Fido
    Echomail     /msg/fido
    Origin       0 Online User der Testbox
End Area
%
