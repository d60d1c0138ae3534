%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA F1
    MsgAccess    Normal
    Type         Squish
    MsgName      FIDO.GER
    MsgInfo      Fidonet in Deutschland
    Echomail     /var/spool/fido/msgbase/fido.ger
    Origin       1 Tarnkappe Husky
End Area
%
%
AREA F2
    MsgAccess    Normal
    Type         *.MSG
    MsgName      RU.TALK
    MsgInfo      Russisch
    Echomail     /var/spool/fido/msgbase/ru.talk
    Origin       1 Tarnkappe Husky
End Area
%
%
AREA F3
    MsgAccess    Normal
    Type         Squish
    MsgName      INFO.GER
    MsgInfo      Info
    Echomail     /var/spool/fido/msgbase/info
    Origin       1 Tarnkappe Husky
End Area
%
%
AREA L1
    MsgAccess    Normal
    Type         Squish
    MsgName      LINUX.GER
    MsgInfo      Linux
    Echomail     /var/spool/fido/msgbase/linux.ger
    Origin       0 Online User der Tarnkappe
End Area
%
