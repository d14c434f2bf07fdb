#pragma once

// The book assistant's screen: 0, 1 and 2 its own screens, 3 an editor
// screen while the assistant runs, 4 the plain editor.
enum class KXAutoBookScreenState : int { Images = 0, Style = 1, Preview = 2, EditorInAssistant = 3, Editor = 4 };

// Something that follows the book assistant's screens. The state
// controller sets the state and then calls applyScreenState().
class KXAutoBookStateListenerAbstract
{
public:
    virtual ~KXAutoBookStateListenerAbstract() = default;
    void setState(KXAutoBookScreenState state) { myScreenState = state; }
    bool isState(KXAutoBookScreenState state) const { return myScreenState == state; }
    KXAutoBookScreenState screenState() const { return myScreenState; }
    virtual void applyScreenState() {}

private:
    KXAutoBookScreenState myScreenState = KXAutoBookScreenState::Editor;
};
