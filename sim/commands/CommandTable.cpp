/*
 * Holds the shell's list of commands and puts it into a shell. commandTable builds the list and
 * hands out a reference to it; registerCommands walks that list, leaves out the rows that need an
 * app when the context has none, and registers the rest. Each handler is wrapped in a lambda that
 * adds the context, so the shell passes on only the argument text. The same rows carry the usage
 * and help strings, which keeps a command's description beside its handler.
 */
#include "commands/Commands.hpp"

namespace orvo::sim {

// Every command of the shell, one line each, in name order. A new command is a handler in a file
// of its own (declared in Commands.hpp) and one line here; `help` lists them all.
const std::vector<Command>& commandTable() {
    // Built on the first call and shared by later ones, so callers may keep the reference. The
    // values of a row follow the field order of Command: name, usage, help, needsApp, run. Name
    // and texts are plain pointers without an owner, which works because the rows use string
    // literals; a temporary string's c_str() here would dangle.
    static const std::vector<Command> table = {
        {"animations", "animations clock|at-once",
         "animations take their time on the clock (`wait` advances them) or end at once (the default)", false,
         animationsCommand},
        {"back", "back", "go back: the back button of the screen in front, else pop or dismiss", false,
         backCommand},
        {"background", "background", "the app goes to the background", true, backgroundCommand},
        {"channel-schedule", "channel-schedule [card]",
         "present the channel schedule page; with card, also the live programme card of an upcoming "
         "programme",
         true, channelScheduleCommand},
        {"chat-post", "chat-post COLLECTION JSON", "another viewer's chat line arrives in the document store",
         true, chatPostCommand},
        {"clear", "clear", "empty the field being edited, a character at a time", false, clearCommand},
        {"doc-set", "doc-set COLLECTION/ID JSON",
         "an operator writes a document of the document store (its fields replaced)", true, docSetCommand},
        {"expect", "expect top CLASS | expect text \"TEXT\"",
         "fail unless the screen in front is of that controller class, or that text is shown", false,
         expectCommand},
        {"explore-tab", "explore-tab", "push the explore tab: the genre strip over the chosen genre's grid",
         true, exploreTabCommand},
        {"foreground", "foreground", "the app comes back to the front", true, foregroundCommand},
        {"help", "help", "list the commands", false, helpCommand},
        {"monkey", "monkey SEED STEPS",
         "a seeded random walk: taps, swipes, back, links, background; prints each step's lines", true,
         monkeyCommand},
        {"open", "open URL", "open a link of the app's scheme; prints where it led", true, openCommand},
        {"open-universal", "open-universal URL",
         "open a web link in the app (universal link); prints where it led", true, openUniversalCommand},
        {"pick-photo", "pick-photo NAME", "pick that library photo in the picker on screen", true,
         pickPhotoCommand},
        {"push", "push PAYLOAD.json", "a push notification arrives and is opened; prints where it led", true,
         pushCommand},
        {"quit", "quit", "leave", false, quitCommand},
        {"remote", "remote play|pause|toggle|next|previous",
         "a lock-screen or headset media command; prints what the app answered", false, remoteCommand},
        {"scan-qr", "scan-qr IMAGE.png", "the running camera sees that picture", true, scanQrCommand},
        {"screen", "screen", "the visible views as an outline (after the requests in flight answer)", false,
         screenCommand},
        {"screenshot", "screenshot FILE.png",
         "save the screen as a PNG (after the requests in flight answer)", false, screenshotCommand},
        {"scroll", "scroll [#id] DX DY",
         "swipe by DX, DY points as a finger moves (-DX: next page right, -DY: down), on #id or around it",
         false, scrollCommand},
        {"tap", "tap TEXT|#id [N]",
         "tap the view with that text or accessibility identifier (of several, the Nth top to bottom)", false,
         tapCommand},
        {"type", "type TEXT", "type into the field being edited, a key a character", false, typeCommand},
        {"wait", "wait SECONDS", "let the app run for that long (0 to 600 seconds)", false, waitCommand},
        {"web-message", "web-message [--from ORIGIN] NAME BODY",
         "the page on screen (or another site) posts a script message (JSON body)", true, webMessageCommand},
        {"web-navigate", "web-navigate URL", "a link in the page on screen is followed", true,
         webNavigateCommand},
    };
    return table;
}

// The choice of commands is made once, from the context as it is now: setting `app` later does not
// bring in the rows skipped here.
void registerCommands(Shell& shell, CommandContext& context) {
    for (const Command& command : commandTable()) {
        // With a null `app`, for example, `back` is registered and `background` is not, so
        // handlers of flagged rows are not reached through this shell without an app.
        if (command.needsApp && !context.app)
            continue;
        // The lambda copies this function pointer but holds the context by reference, so a handler
        // sees the context's fields as they are when the command runs, not as they were at
        // registration.
        Command::Handler run = command.run;
        shell.registerCommand(
            command.name, command.usage, command.help,
            [&context, run](const std::string& argument) { return run(context, argument); });
    }
}

} // namespace orvo::sim
