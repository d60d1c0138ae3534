%
% MAX.CTL - Systemsteuerdatei der Tarnkappe BBS (Auszug)
%
% Zeilen, die mit % beginnen, sind Kommentare.
%

System Section

        Name            Die Tarnkappe BBS
        SysOp           Karl Muster
        Snoop
        Video           IBM
        Multitasker     OS/2
        Path System     D:\MAX\
        Path Misc       D:\MAX\MISC\
        Path Language   D:\MAX\LANG\
        Log File        D:\MAX\MAX.LOG
        Log Mode        Verbose

End System Section


Matrix and EchoMail Section

        % Fidonet: der Knoten selbst und zwei Points
        Address         2:2480/55.0
        Address         2:2480/55.1
        Address         2:240/9000.12

        % TarnNet (Zone 95)
        Address         95:4711/1.0@tarnnet
        Address         95:4711/1.1@tarnnet

        % Address       2:2480/99.0     (alte Nummer, abgeschaltet)

        Path NetInfo    D:\FD\NODELIST\
        Nodelist Version 7
        Log EchoMail    D:\SQUISH\ECHOTOSS.LOG
        Message Edit Ask Private

End Matrix and EchoMail Section
