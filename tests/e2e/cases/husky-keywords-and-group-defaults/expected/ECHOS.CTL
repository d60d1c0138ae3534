%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA F1
    MsgAccess    Normal
    Type         Squish
    MsgName      RU.TALK
    MsgInfo      Russisch
    Echomail     /m/ru.talk
    Origin       0 Online User der Tarnkappe
End Area
%
%
AREA F2
    MsgAccess    Normal
    Type         *.MSG
    MsgName      SU.TALK
    MsgInfo      Sowjetisch
    Echomail     /m/su.talk
    Origin       0 Online User der Tarnkappe
End Area
%
%
AREA F3
    MsgAccess    Normal
    Type         *.MSG
    MsgName      FIDO.GER
    MsgInfo      Fidonet
    Echomail     /m/fido.ger
    Origin       0 Online User der Tarnkappe
End Area
%
