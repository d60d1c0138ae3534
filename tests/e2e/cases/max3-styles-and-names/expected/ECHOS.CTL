%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%MsgArea-Bloecke fuer Maximus 3 (SILT)
%
%
MsgArea S1
        ACS     Normal
        Desc    SQ.PLAIN
        Style   Squish Echo Pub
        Tag     SQ.PLAIN
        Path    D:\SQPLAIN
        Origin  . . Online User der Testbox
End MsgArea
%
%
MsgArea S2
        ACS     Normal
        Desc    SQ.REAL
        Style   Squish Echo Pub RealName
        Tag     SQ.REAL
        Path    D:\SQREAL
        Origin  . . Online User der Testbox
End MsgArea
%
%
MsgArea M1
        ACS     Limited
        Desc    MSG.ONE
        Style   *.MSG Echo Pub RealName
        Tag     MSG.ONE
        Path    D:\MSGONE
        Origin  . . Online User der Testbox
End MsgArea
%
%
MsgArea M2
        ACS
        Desc    MSG.TWO
        Style   *.MSG Echo Pub RealName
        Tag     MSG.TWO
        Path    D:\MSGTWO\
        Origin  . . Online User der Testbox
End MsgArea
%
