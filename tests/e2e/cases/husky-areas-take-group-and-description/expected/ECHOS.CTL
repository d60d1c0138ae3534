%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA E1
    MsgAccess    Normal
    Type         Squish
    MsgName      FSX_GEN
    MsgInfo      General chat
    Echomail     /msg/fsxgen
    Origin       0 Online User der Testbox
End Area
%
%
AREA L1
    MsgAccess    Worthy
    Type         Squish
    MsgName      FSX_BOT
    MsgInfo      Bots
    Echomail     /msg/fsxbot
    Origin       0 Online User der Testbox
End Area
%
%
AREA E2
    MsgAccess    Normal
    Type         Squish
    MsgName      FSX_OWN
    MsgInfo      Eigene Beschreibung
    Echomail     /msg/fsxown
    Origin       0 Online User der Testbox
End Area
%
%
AREA E3
    MsgAccess    Normal
    Type         Squish
    MsgName      FSX_NEW
    MsgInfo      KEINE BESCHREIBUNG - INFORMIERE SYSOP
    Echomail     /msg/fsxnew
    Origin       0 Online User der Testbox
End Area
%
