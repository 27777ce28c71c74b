#pragma once
// Load Saved Cabinet Data, from the selection screen: a saved cabinet file
// read whole into CurrentCabinet and its input screen filled.

namespace trevano {

class BoxdeskApp;
class InputScreen;

// Asks for a cabinet file (*.cbe) in the shared dialog, reads its cabinet
// into CurrentCabinet and fills its input screen, which it gives back for
// showing. A file that is not a whole record of one of the nine cabinet
// kinds shows "NOT A VALID CABINET FILE." and changes nothing; a cancel or
// a file that cannot be read ends the action quietly. Nothing is given back
// then.
InputScreen* LoadSavedCabinet(BoxdeskApp& app);

}  // namespace trevano
