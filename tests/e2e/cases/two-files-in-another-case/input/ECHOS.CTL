% old
