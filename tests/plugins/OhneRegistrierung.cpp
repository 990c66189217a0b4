// Loads like a plug-in but lacks the registration function.
extern "C" int vobaTestOhneRegistrierung() { return 0; }
