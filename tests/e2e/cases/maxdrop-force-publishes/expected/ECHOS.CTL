%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      KEEP.GER
    MsgInfo      Bleibt wie es ist
    Echomail     D:\MSGS\KEEP
    Origin       0 Testbox Origin
End Area
%
%
AREA A2
    MsgAccess    Privil
    Type         Squish
    MsgName      ACCESS.GER
    MsgInfo      Zugang aendert sich
    Echomail     D:\MSGS\ACCESS
    Origin       0 Testbox Origin
End Area
%
%
AREA A3
    MsgAccess    Normal
    Type         *.MSG
    MsgName      TYPE.GER
    MsgInfo      Typ aendert sich
    Echomail     D:\MSGS\TYPE
    Origin       0 Testbox Origin
End Area
%
%
AREA A4
    MsgAccess    Normal
    Type         Squish
    MsgName      PATH.GER
    MsgInfo      Pfad aendert sich
    Echomail     D:\MSGS\PATH2
    Origin       0 Testbox Origin
End Area
%
%
AREA A5
    MsgAccess    Normal
    Type         Squish
    MsgName      DESC.GER
    MsgInfo      Neue Beschreibung
    Echomail     D:\MSGS\DESC
    Origin       0 Testbox Origin
End Area
%
%
AREA A6
    MsgAccess    Normal
    Type         Squish
    MsgName      ORIGIN.GER
    MsgInfo      Origin aendert sich
    Echomail     D:\MSGS\ORIGIN
    Origin       1 Neue Origin
End Area
%
%
AREA A7
    MsgAccess    Normal
    Type         Squish
    MsgName      RO.GER
    MsgInfo      Wird schreibgeschuetzt
    Echomail     D:\MSGS\RO
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Origin       0 Testbox Origin
End Area
%
%
AREA A8
    MsgAccess    Worthy
    Type         Squish
    MsgName      KEEP.TOO
    MsgInfo      Bleibt auch
    Echomail     D:\MSGS\KEEPTOO
    Origin       0 Testbox Origin
End Area
%
%
AREA A9
    MsgAccess    Normal
    Type         Squish
    MsgName      NEW.GER
    MsgInfo      Neu abonniert
    Echomail     D:\MSGS\NEW
    Origin       0 Testbox Origin
End Area
%
