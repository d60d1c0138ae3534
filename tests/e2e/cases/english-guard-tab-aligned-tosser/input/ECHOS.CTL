%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
MsgArea A1
        ACS     Normal
        Desc    Eins
        Style   Squish Echo Pub
        Tag     ONE
        Path    D:\ONE
        Origin  . . Online User der Testbox
End MsgArea
%
