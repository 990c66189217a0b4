// Told by the plug-in manager when a plug-in is registered or taken out.
#pragma once

class VobaPlugin;

class PluginObserver {
public:
    virtual ~PluginObserver();
    virtual void pluginRegistriert(VobaPlugin& plugin) = 0;
    virtual void pluginEntfernt(VobaPlugin& plugin) = 0;
};
