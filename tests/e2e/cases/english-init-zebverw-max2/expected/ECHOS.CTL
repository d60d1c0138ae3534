%
%CREATED BY TARNVEX 1.01 echomail area generator
%
%
AREA F1
    MsgAccess    Normal
    Type         Squish
    MsgName      FIDO.GER
    MsgInfo      Fidonet in Deutschland
    Echomail     D:\MSG\FIDOGER
    Origin       0 Online users of Die Tarnkappe BBS
End Area
%
%
AREA F2
    MsgAccess    Normal
    Type         Squish
    MsgName      TECHNIK.GER
    MsgInfo      Technik und Basteleien
    Echomail     D:\MSG\TECHNIK
    Origin       0 Online users of Die Tarnkappe BBS
End Area
%
%
AREA S1
    MsgAccess    Normal
    Type         Squish
    MsgName      SYSOP.GER
    MsgInfo      Nur fuer Sysops
    Echomail     D:\MSG\SYSOP
    Origin       0 Online users of Die Tarnkappe BBS
End Area
%
