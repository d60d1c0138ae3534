%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%MsgArea-Bloecke fuer Maximus 3 (SILT)
%
%
MsgArea A1
        ACS     Normal
        Desc    one
        Style   Squish Echo Pub
        Tag     ONE
        Path    D:\ONE
        Origin  . . Online User der Testbox
End MsgArea
%
%
MsgArea A2
        ACS     Normal
        Desc    two
        Style   Squish Echo Pub
        Tag     TWO
        Path    D:\TWO
        Origin  . . Online User der Testbox
End MsgArea
%
