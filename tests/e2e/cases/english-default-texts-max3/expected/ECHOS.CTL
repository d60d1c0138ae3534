%
%CREATED BY TARNVEX 1.01 echomail area generator
%MsgArea blocks for Maximus 3 (SILT)
%
%
MsgArea A1
        ACS     Normal
        Desc    Plain area
        Style   Squish Echo Pub
        Tag     PLAIN
        Path    D:\PLAIN
        Origin  . . Online users of TARNVEX
End MsgArea
%
%
MsgArea A2
        ACS     Normal
        Desc    NO DESCRIPTION - INFORM SYSOP
        Style   Squish Echo Pub
        Tag     BARE
        Path    D:\BARE
        Origin  . . Online users of TARNVEX
End MsgArea
%
