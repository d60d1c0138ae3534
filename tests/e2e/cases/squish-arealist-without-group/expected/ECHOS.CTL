%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
