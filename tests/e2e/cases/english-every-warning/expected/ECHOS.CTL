%
%CREATED BY TARNVEX 1.01 echomail area generator
%
%
AREA X000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001
    MsgAccess    Normal
    Type         Squish
    MsgName      ONE
    MsgInfo      One
    Echomail     D:\ONE
    Origin       1 Die
End Area
%
%
AREA A000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001
    MsgAccess    Norml
    Type         Squish
    MsgName      ONE
    MsgInfo      One
    Echomail     D:\ONE
    Origin       7 Seven
End Area
%
%
AREA X000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000002
    MsgAccess    Normal
    Type         *.MSG
    MsgName      TWO
    MsgInfo      Two
    Echomail     D:\TWO
    Origin       0 Die
End Area
%
%
AREA A000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000002
    MsgAccess    Norml
    Type         *.MSG
    MsgName      TWO
    MsgInfo      Two
    Echomail     D:\TWO
    Origin       7 Seven
End Area
%
%
AREA X000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000003
    MsgAccess    Clerc
    Type         *.MSG
    MsgName      DUP
    MsgInfo      Dup
    Echomail     D:\DUP
    Origin       0 Die
End Area
%
%
AREA A000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000003
    MsgAccess    Clerc
    Type         *.MSG
    MsgName      DUP
    MsgInfo      Dup
    Echomail     D:\DUP
    Origin       7 Seven
End Area
%
%
AREA X000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000004
    MsgAccess    Clerc
    Type         *.MSG
    MsgName      DUP
    MsgInfo      Dup again
    Echomail     D:\DUP
    Origin       0 Die
End Area
%
%
AREA A000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000004
    MsgAccess    Clerc
    Type         *.MSG
    MsgName      DUP
    MsgInfo      Dup again
    Echomail     D:\DUP
    Origin       7 Seven
End Area
%
%
AREA X000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000005
    MsgAccess    Normal
    Type         Squish
    MsgName      TABPATH
    MsgInfo      Tab
    Echomail     D:\TABPATH	-$
    Origin       0 Die
End Area
%
%
AREA A000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000005
    MsgAccess    Norml
    Type         Squish
    MsgName      TABPATH
    MsgInfo      Tab
    Echomail     D:\TABPATH	-$
    Origin       7 Seven
End Area
%
%
AREA X000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000006
    MsgAccess    Normal
    Type         *.MSG
    MsgName      NODESC
    MsgInfo      NO DESCRIPTION - INFORM SYSOP
    Echomail     D:\NODESC
    Origin       0 Die
End Area
%
%
AREA A000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000006
    MsgAccess    Norml
    Type         *.MSG
    MsgName      NODESC
    MsgInfo      NO DESCRIPTION - INFORM SYSOP
    Echomail     D:\NODESC
    Origin       7 Seven
End Area
%
%
AREA X000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000007
    MsgAccess    Normal
    Type         *.MSG
    MsgName      UTF
    MsgInfo      GrÅ·e ?
    Echomail     D:\UTF
    Origin       0 Die
End Area
%
%
AREA A000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000007
    MsgAccess    Norml
    Type         *.MSG
    MsgName      UTF
    MsgInfo      GrÅ·e ?
    Echomail     D:\UTF
    Origin       7 Seven
End Area
%
%
AREA X000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000008
    MsgAccess    Normal
    Type         *.MSG
    MsgName      ADDR
    MsgInfo      Addr
    Echomail     D:\ADDR
    Origin       0 Die
End Area
%
%
AREA A000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000008
    MsgAccess    Norml
    Type         *.MSG
    MsgName      ADDR
    MsgInfo      Addr
    Echomail     D:\ADDR
    Origin       7 Seven
End Area
%
