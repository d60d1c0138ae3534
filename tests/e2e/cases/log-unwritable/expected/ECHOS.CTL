%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA E001
    MsgAccess    Worthy
    Type         Squish
    MsgName      PRE1
    MsgInfo      PRE1 - Vorher 1
    Echomail     D:\MSGS\PRE1
    Use Realname
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Normal       Read-Only
    Worthy       Read-Only
    Origin       2 North Gate
End Area
%
%
AREA E002
    MsgAccess    Worthy
    Type         Squish
    MsgName      PRE2
    MsgInfo      PRE2 - Vorher 2
    Echomail     D:\MSGS\PRE2
    Use Realname
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Normal       Read-Only
    Worthy       Read-Only
    Origin       2 North Gate
End Area
%
%
AREA E003
    MsgAccess    Worthy
    Type         Squish
    MsgName      PRE3
    MsgInfo      PRE3 - Vorher 3
    Echomail     D:\MSGS\PRE3
    Use Realname
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Normal       Read-Only
    Worthy       Read-Only
    Origin       2 North Gate
End Area
%
%
AREA E004
    MsgAccess    Worthy
    Type         Squish
    MsgName      PRE4
    MsgInfo      PRE4 - Vorher 4
    Echomail     D:\MSGS\PRE4
    Use Realname
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Normal       Read-Only
    Worthy       Read-Only
    Origin       2 North Gate
End Area
%
%
AREA E005
    MsgAccess    Worthy
    Type         Squish
    MsgName      PRE5
    MsgInfo      PRE5 - Vorher 5
    Echomail     D:\MSGS\PRE5
    Use Realname
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Normal       Read-Only
    Worthy       Read-Only
    Origin       2 North Gate
End Area
%
%
AREA E006
    MsgAccess    Worthy
    Type         Squish
    MsgName      PRE6
    MsgInfo      PRE6 - Vorher 6
    Echomail     D:\MSGS\PRE6
    Use Realname
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Normal       Read-Only
    Worthy       Read-Only
    Origin       2 North Gate
End Area
%
%
AREA E007
    MsgAccess    Worthy
    Type         Squish
    MsgName      DEMO.TALK
    MsgInfo      DEMO.TALK - Talk about demos
    Echomail     D:\MSGS\DEMOTALK
    Use Realname
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Normal       Read-Only
    Worthy       Read-Only
    Origin       2 North Gate
End Area
%
