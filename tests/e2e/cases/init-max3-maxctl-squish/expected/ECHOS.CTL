%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%MsgArea-Bloecke fuer Maximus 3 (SILT)
%
%
MsgArea F1
        ACS     Normal
        Desc    Fidonet in Deutschland
        Style   Squish Echo Pub
        Tag     FIDO.GER
        Path    D:\MSG\FIDOGER
        Origin  . . Online User der Hafen BBS
End MsgArea
%
%
MsgArea L1
        ACS     Normal
        Desc    Linux und freie Unixe
        Style   Squish Echo Pub
        Tag     LINUX.GER
        Path    D:\MSG\LINUX
        Origin  . . Online User der Hafen BBS
End MsgArea
%
