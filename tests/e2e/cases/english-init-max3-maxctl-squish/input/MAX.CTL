% Maximus 3 system control file
Name Hafen BBS
Address 2:240/500
Address 2:240/500.1
Include Access.Ctl
Include Msgarea.Ctl
