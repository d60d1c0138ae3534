%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%MsgArea-Bloecke fuer Maximus 3 (SILT)
%
%
MsgArea A1
        ACS     Normal
        Desc    o.0
        Style   Squish Echo Pub
        Tag     O.0
        Path    D:\O0
        Origin  . . Null
End MsgArea
%
%
MsgArea A2
        ACS     Normal
        Desc    o.1
        Style   Squish Echo Pub
        Tag     O.1
        Path    D:\O1
        Origin  2:240/2.0 2:240/2.0 Eins
End MsgArea
%
%
MsgArea A3
        ACS     Normal
        Desc    o.2
        Style   Squish Echo Pub
        Tag     O.2
        Path    D:\O2
        Origin  2:240/3.7 2:240/3.7 Zwei
End MsgArea
%
%
MsgArea A4
        ACS     Normal
        Desc    o.3
        Style   Squish Echo Pub
        Tag     O.3
        Path    D:\O3
        Origin  95:4711/1.0 95:4711/1.0 Drei
End MsgArea
%
%
MsgArea A5
        ACS     Normal
        Desc    o.4
        Style   Squish Echo Pub
        Tag     O.4
        Path    D:\O4
        Origin  . . Vier
End MsgArea
%
%
MsgArea A6
        ACS     Normal
        Desc    o.7
        Style   Squish Echo Pub
        Tag     O.7
        Path    D:\O7
        Origin  . . Sieben
End MsgArea
%
%
MsgArea A7
        ACS     Normal
        Desc    o.text
        Style   Squish Echo Pub
        Tag     O.TEXT
        Path    D:\OTEXT
        Origin  95:4711/1.0 95:4711/1.0 Nur Text
End MsgArea
%
%
MsgArea A8
        ACS     Normal
        Desc    o.tosser
        Style   Squish Echo Pub
        Tag     O.TOSSER
        Path    D:\OTOSS
        Origin  2:240/3.7 2:240/3.7 Standard
End MsgArea
%
