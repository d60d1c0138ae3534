%
%CREATED BY TARNVEX 1.01 echomail area generator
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
AREA L1
    MsgAccess    Normal
    Type         *.MSG
    MsgName      LINUX.GER
    MsgInfo      Linux
    Echomail     /var/spool/fido/msgbase/linux.ger
    Origin       1 Online users of Tarnkappe
End Area
%
%
AREA F2
    MsgAccess    Normal
    Type         Squish
    MsgName      OTHER.GER
    MsgInfo      Fremde Adresse
    Echomail     /var/spool/fido/msgbase/other.ger
    Origin       1 Tarnkappe Husky
End Area
%
%
AREA L2
    MsgAccess    Normal
    Type         *.MSG
    MsgName      MSGDEF.GER
    MsgInfo      Vorgabe *.MSG
    Echomail     /var/spool/fido/msgbase/msgdef.ger
    Origin       0 Online users of Tarnkappe
End Area
%
