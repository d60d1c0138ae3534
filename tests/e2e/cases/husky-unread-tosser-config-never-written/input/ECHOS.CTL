%
old
