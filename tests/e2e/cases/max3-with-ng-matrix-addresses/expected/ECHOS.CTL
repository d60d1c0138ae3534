%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%MsgArea-Bloecke fuer Maximus 3 (SILT)
%
%
MsgArea F1
        ACS     Normal
        Desc    GER: Fidonet in Deutschland
        Style   Squish Echo Pub
        Tag     FIDO.GER
        Path    D:\MSGS\FIDOGER
        Origin  . . Online User der Nordlicht BBS
End MsgArea
%
%
MsgArea L1
        ACS     Normal
        Desc    Neues aus Hamburg
        Style   Squish Echo Pub
        Tag     LOKAL.NEWS
        Path    D:\MSGS\LOKAL
        Origin  . . Nordlicht
End MsgArea
%
