%
%CREATED BY TARNVEX 1.01 echomail area generator
%MsgArea blocks for Maximus 3 (SILT)
%
%
MsgArea C1
        ACS     Normal
        Desc    Spiele
        Style   Squish Echo Pub
        Tag     DESC.SEMI
        Path    D:\DSEMI
        Origin  . . Kappe
End MsgArea
%
%
MsgArea C2
        ACS     Normal
        Desc    100
        Style   Squish Echo Pub
        Tag     DESC.PCT
        Path    D:\DPCT
        Origin  . . Kappe
End MsgArea
%
%
MsgArea C3
        ACS     Normal
        Desc    Eine sehr lange Beschreibung, die immer weiter geht die immer weiter geht die immer weiter geht die imm
        Style   Squish Echo Pub
        Tag     DESC.LONG
        Path    D:\DLONG
        Origin  . . Kappe
End MsgArea
%
%
MsgArea C4
        ACS     Normal
        Desc    mit
        Style   Squish Echo Pub
        Tag     DESC.NUL
        Path    D:\DNUL
        Origin  . . Kappe
End MsgArea
%
%
MsgArea C5
        ACS     Normal
        Desc    origin lang
        Style   Squish Echo Pub
        Tag     ORIGIN.LONG
        Path    D:\OLONG
        Origin  2:240/2.0 2:240/2.0 Ein Origin-Text der kein Ende nimmt der kein Ende nimmt der kein Ende nimmt der kei
End MsgArea
%
%
MsgArea C6
        ACS     Normal
        Desc    origin semikolon
        Style   Squish Echo Pub
        Tag     ORIGIN.SEMI
        Path    D:\OSEMI
        Origin  . . Kappe
End MsgArea
%
%
MsgArea C7
        ACS     Normal
        Desc    origin prozent
        Style   Squish Echo Pub
        Tag     ORIGIN.PCT
        Path    D:\OPCT
        Origin  2:240/3.0 2:240/3.0 100
End MsgArea
%
%
MsgArea C13
        ACS     Normal
        Desc    danach
        Style   Squish Echo Pub
        Tag     AFTER
        Path    D:\AFTER
        Origin  . . Kappe
End MsgArea
%
