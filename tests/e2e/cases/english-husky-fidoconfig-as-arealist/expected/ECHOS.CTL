%
%CREATED BY TARNVEX 1.01 echomail area generator
%MsgArea blocks for Maximus 3 (SILT)
%
%
MsgArea LX1
        ACS     Worthy
        Desc    Linux und mehr
        Style   Squish Echo Pub
        Tag     LINUX.GER
        Path    /fido/linux
        Origin  2:2480/55.1 2:2480/55.1 Online users of Tarnkappe
        Override MESSAGE Msg_Enter >Normal
        Override MESSAGE Msg_Reply >Normal
        Override MESSAGE Msg_Forward >Normal
        Override MESSAGE Msg_Upload >Normal
        Override MESSAGE Msg_Change >Normal
End MsgArea
%
%
MsgArea L1
        ACS     Normal
        Desc    Nur L
        Style   Squish Echo Pub
        Tag     L.GER
        Path    /fido/l
        Origin  2:2480/55.1 2:2480/55.1 Online users of Tarnkappe
End MsgArea
%
%
MsgArea LX2
        ACS     Clerk
        Desc    NO DESCRIPTION - INFORM SYSOP
        Style   Squish Echo Pub
        Tag     SYSOP.GER
        Path    /fido/sysop
        Origin  2:2480/55.1 2:2480/55.1 Online users of Tarnkappe
End MsgArea
%
%
MsgArea L2
        ACS     Normal
        Desc    NO DESCRIPTION - INFORM SYSOP
        Style   Squish Echo Pub
        Tag     LOCAL.TALK
        Path    /fido/local
        Origin  2:2480/55.1 2:2480/55.1 Online users of Tarnkappe
End MsgArea
%
%
MsgArea L3
        ACS     Normal
        Desc    Befehl
        Style   Squish Echo Pub
        Tag     CMD.GER
        Path    /fido/cmd
        Origin  2:2480/55.1 2:2480/55.1 Online users of Tarnkappe
End MsgArea
%
