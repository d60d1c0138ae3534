%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      FIDO.GER
    MsgInfo      Fido in German
    Echomail     D:\MSG\FIDOGER
    Origin       0 Online User der Testbox
End Area
%
%
AREA L1
    MsgAccess    Worthy
    Type         Squish
    MsgName      LOCAL.TEST
    MsgInfo      KEINE BESCHREIBUNG - INFORMIERE SYSOP
    Echomail     D:\MSG\LOCTEST
    Origin       0 Online User der Testbox
End Area
%
%
AREA A2
    MsgAccess    Normal
    Type         *.MSG
    MsgName      LINUX.GER
    MsgInfo      Linux users
    Echomail     D:\MSG\LINUX
    Origin       1 Online User der Testbox
End Area
%
%
AREA A3
    MsgAccess    Normal
    Type         Squish
    MsgName      AMIGA.GER
    MsgInfo      Amiga users
    Echomail     D:\BBS\AMIGA
    Origin       0 Online User der Testbox
End Area
%
