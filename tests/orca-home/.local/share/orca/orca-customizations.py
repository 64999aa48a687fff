# Orca's debug file is where the test reads what it says: written out line by line.
import orca.debug

orca.debug.debugFile.reconfigure(line_buffering=True)
