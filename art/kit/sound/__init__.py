"""Sound synthesis: signals, Plumo's voice, foley, written music and mastering."""
