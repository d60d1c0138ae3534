%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA R1
    MsgAccess    Normal
    Type         Squish
    MsgName      RO.PLAIN
    MsgInfo      ro.plain
    Echomail     D:\ROPLAIN
    Read-Only
    Origin       0 Box
End Area
%
%
AREA R2
    MsgAccess    Normal
    Type         Squish
    MsgName      RO.T
    MsgInfo      ro.t
    Echomail     D:\ROT
    Twit         Read-Only
    Origin       0 Box
End Area
%
%
AREA R3
    MsgAccess    Normal
    Type         Squish
    MsgName      RO.N
    MsgInfo      ro.n
    Echomail     D:\RON
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Normal       Read-Only
    Origin       0 Box
End Area
%
%
AREA R4
    MsgAccess    Normal
    Type         Squish
    MsgName      RO.C
    MsgInfo      ro.c
    Echomail     D:\ROC
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Normal       Read-Only
    Worthy       Read-Only
    Privil       Read-Only
    Favored      Read-Only
    Extra        Read-Only
    Clerk        Read-Only
    Origin       0 Box
End Area
%
%
AREA R5
    MsgAccess    Normal
    Type         Squish
    MsgName      RO.X
    MsgInfo      ro.x
    Echomail     D:\ROX
    Read-Only
    Origin       0 Box
End Area
%
