#include "viewcommands.h"

namespace karven {

ViewCommands::ViewCommands(MainState& state, FontPrompts& fonts, AppException& errors)
    : m_state(state), m_fonts(fonts), m_errors(errors)
{
}

void ViewCommands::fonts(const FontSpec& current)
{
    if (const std::optional<FontSpec> chosen = m_fonts.chooseFont(current))
        m_state.settings.font = *chosen;
}

void ViewCommands::toggleLogErrors()
{
    m_errors.setShowExcep(!m_errors.showExcep());
}

} // namespace karven
