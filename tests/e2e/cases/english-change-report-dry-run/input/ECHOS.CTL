%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%MsgArea-Bloecke fuer Maximus 3 (SILT)
%
%
MsgArea A1
        ACS     Normal
        Desc    Bleibt wie es ist
        Style   Squish Echo Pub
        Tag     KEEP.GER
        Path    D:\MSGS\KEEP
        Origin  . . Testbox Origin
End MsgArea
%
%
MsgArea A2
        ACS     Normal
        Desc    Zugang aendert sich
        Style   Squish Echo Pub
        Tag     ACCESS.GER
        Path    D:\MSGS\ACCESS
        Origin  . . Testbox Origin
End MsgArea
%
%
MsgArea A3
        ACS     Normal
        Desc    Typ aendert sich
        Style   Squish Echo Pub
        Tag     TYPE.GER
        Path    D:\MSGS\TYPE
        Origin  . . Testbox Origin
End MsgArea
%
%
MsgArea A4
        ACS     Normal
        Desc    Pfad aendert sich
        Style   Squish Echo Pub
        Tag     PATH.GER
        Path    D:\MSGS\PATH
        Origin  . . Testbox Origin
End MsgArea
%
%
MsgArea A5
        ACS     Normal
        Desc    Old text
        Style   Squish Echo Pub
        Tag     DESC.GER
        Path    D:\MSGS\DESC
        Origin  . . Testbox Origin
End MsgArea
%
%
MsgArea A6
        ACS     Normal
        Desc    Origin aendert sich
        Style   Squish Echo Pub
        Tag     ORIGIN.GER
        Path    D:\MSGS\ORIGIN
        Origin  . . Alte Origin
End MsgArea
%
%
MsgArea A7
        ACS     Normal
        Desc    Wird schreibgeschuetzt
        Style   Squish Echo Pub
        Tag     RO.GER
        Path    D:\MSGS\RO
        Origin  . . Testbox Origin
End MsgArea
%
%
MsgArea A8
        ACS     Worthy
        Desc    Bleibt auch
        Style   Squish Echo Pub
        Tag     KEEP.TOO
        Path    D:\MSGS\KEEPTOO
        Origin  . . Testbox Origin
End MsgArea
%
%
MsgArea A9
        ACS     Normal
        Desc    Wird Passthru
        Style   Squish Echo Pub
        Tag     PASS.GER
        Path    D:\MSGS\PASS
        Origin  . . Testbox Origin
End MsgArea
%
%
MsgArea A10
        ACS     Normal
        Desc    Steht nicht mehr in der Liste
        Style   Squish Echo Pub
        Tag     GONE.GER
        Path    D:\MSGS\GONE
        Origin  . . Testbox Origin
End MsgArea
%
