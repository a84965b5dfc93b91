#pragma once

// Standard input, output and error closed by whoever started the program: each is given
// /dev/null opened the other way, so that no file the program opens takes its place (an answer
// would be written into it, or a log line into the settings) and writing or reading it fails as
// a closed one does. Called first thing in main().
void keep_standard_streams_closed();
