%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      FIDO.GER
    MsgInfo      Eigene Beschreibung
    Echomail     D:\MSGS\FIDOGER
    Origin       0 Online User der Testbox
End Area
%
%
AREA A2
    MsgAccess    Normal
    Type         Squish
    MsgName      FIDO.TALK
    MsgInfo      Plaudereien
    Echomail     D:\MSGS\TALK
    Origin       0 Online User der Testbox
End Area
%
%
AREA A3
    MsgAccess    Normal
    Type         Squish
    MsgName      FIDO.TEST
    MsgInfo      Testen in MÅnchen ?
    Echomail     D:\MSGS\TEST
    Origin       0 Online User der Testbox
End Area
%
%
AREA A4
    MsgAccess    Normal
    Type         Squish
    MsgName      LOCAL.CHAT
    MsgInfo      Åber alles (Codepage)
    Echomail     D:\MSGS\CHAT
    Origin       0 Online User der Testbox
End Area
%
%
AREA A5
    MsgAccess    Normal
    Type         Squish
    MsgName      TWICE.GER
    MsgInfo      Erste Zeile
    Echomail     D:\MSGS\TWICE
    Origin       0 Online User der Testbox
End Area
%
%
AREA A6
    MsgAccess    Normal
    Type         Squish
    MsgName      NOWHERE.GER
    MsgInfo      KEINE BESCHREIBUNG - INFORMIERE SYSOP
    Echomail     D:\MSGS\NOWHERE
    Origin       0 Online User der Testbox
End Area
%
%
AREA A7
    MsgAccess    Normal
    Type         Squish
    MsgName      EMPTIED.GER
    MsgInfo      Leer nach DPUNKT
    Echomail     D:\MSGS\EMPTIED
    Origin       0 Online User der Testbox
End Area
%
