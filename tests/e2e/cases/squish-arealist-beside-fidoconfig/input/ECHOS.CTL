%
old
