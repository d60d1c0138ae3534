%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA E1
    MsgAccess    Worthy
    Type         Squish
    MsgName      PRE1
    MsgInfo      Vorher 1
    Echomail     D:\MSGS\PRE1
    Use Realname
    Origin       2 North Gate
End Area
%
%
AREA E2
    MsgAccess    Worthy
    Type         Squish
    MsgName      PRE2
    MsgInfo      Vorher 2
    Echomail     D:\MSGS\PRE2
    Use Realname
    Origin       2 North Gate
End Area
%
%
AREA E3
    MsgAccess    Worthy
    Type         Squish
    MsgName      PRE3
    MsgInfo      Vorher 3
    Echomail     D:\MSGS\PRE3
    Use Realname
    Origin       2 North Gate
End Area
%
%
AREA E4
    MsgAccess    Worthy
    Type         Squish
    MsgName      PRE4
    MsgInfo      Vorher 4
    Echomail     D:\MSGS\PRE4
    Use Realname
    Origin       2 North Gate
End Area
%
%
AREA E5
    MsgAccess    Worthy
    Type         Squish
    MsgName      PRE5
    MsgInfo      Vorher 5
    Echomail     D:\MSGS\PRE5
    Use Realname
    Origin       2 North Gate
End Area
%
%
AREA E6
    MsgAccess    Worthy
    Type         Squish
    MsgName      PRE6
    MsgInfo      Vorher 6
    Echomail     D:\MSGS\PRE6
    Use Realname
    Origin       2 North Gate
End Area
%
%
AREA E7
    MsgAccess    Worthy
    Type         *.MSG
    MsgName      DEMO.TALK
    MsgInfo      Talk about demos
    Echomail     D:\MSGS\DEMOTALK
    Use Realname
    Origin       2 North Gate
End Area
%
