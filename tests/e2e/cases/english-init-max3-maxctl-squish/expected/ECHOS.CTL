%
%CREATED BY TARNVEX 1.01 echomail area generator
%MsgArea blocks for Maximus 3 (SILT)
%
%
MsgArea F1
        ACS     Normal
        Desc    Fidonet in Deutschland
        Style   Squish Echo Pub
        Tag     FIDO.GER
        Path    D:\MSG\FIDOGER
        Origin  . . Online users of Hafen BBS
End MsgArea
%
%
MsgArea L1
        ACS     Normal
        Desc    Linux und freie Unixe
        Style   Squish Echo Pub
        Tag     LINUX.GER
        Path    D:\MSG\LINUX
        Origin  . . Online users of Hafen BBS
End MsgArea
%
