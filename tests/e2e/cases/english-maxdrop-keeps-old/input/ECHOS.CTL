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
    MsgAccess    Normal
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
    Type         Squish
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
    Echomail     D:\MSGS\PATH
    Origin       0 Testbox Origin
End Area
%
%
AREA A5
    MsgAccess    Normal
    Type         Squish
    MsgName      DESC.GER
    MsgInfo      Alte Beschreibung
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
    Origin       0 Alte Origin
End Area
%
%
AREA A7
    MsgAccess    Normal
    Type         Squish
    MsgName      RO.GER
    MsgInfo      Wird schreibgeschuetzt
    Echomail     D:\MSGS\RO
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
    MsgName      PASS.GER
    MsgInfo      Wird Passthru
    Echomail     D:\MSGS\PASS
    Origin       0 Testbox Origin
End Area
%
%
AREA A10
    MsgAccess    Normal
    Type         Squish
    MsgName      GONE.GER
    MsgInfo      Steht nicht mehr in der Liste
    Echomail     D:\MSGS\GONE
    Origin       0 Testbox Origin
End Area
%
