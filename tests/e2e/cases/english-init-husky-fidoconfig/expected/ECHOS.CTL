%
%CREATED BY TARNVEX 1.01 echomail area generator
%
%
AREA F1
    MsgAccess    Normal
    Type         Squish
    MsgName      FIDO.GER
    MsgInfo      Fidonet in Deutschland
    Echomail     /home/bbs/msgbase/fido.ger
    Origin       0 Online users of Husky BBS
End Area
%
%
AREA L1
    MsgAccess    Normal
    Type         *.MSG
    MsgName      LINUX.GER
    MsgInfo      Linux und freie Unixe
    Echomail     /home/bbs/msgbase/linux.ger
    Origin       0 Online users of Husky BBS
End Area
%
%
AREA F2
    MsgAccess    Normal
    Type         Squish
    MsgName      TECHNIK.GER
    MsgInfo      Technik
    Echomail     /home/bbs/msgbase/technik.ger
    Origin       0 Online users of Husky BBS
End Area
%
