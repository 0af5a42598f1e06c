/*
 * Turns one line of text into a call on the player and a JSON reply. The first word picks a
 * handler from a table, and the handler takes its own arguments from the left of what remains. Bad
 * input is reported by throwing, and the single catch in RunCommand turns it into the reply's
 * "error".
 */
#include "playtest/commands.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "engine/scene/scene.h"

namespace zorpa {
namespace {

/// The words of a command, taken from the left.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : in{std::string(line)} {}

  // Skips spaces as it looks, so that the next character is the start of a word.
  bool AtEnd() { return (in >> std::ws).eof(); }

  /// With or without quotes.
  std::string Word() {
    std::string word;
    if (!(in >> std::quoted(word))) throw std::invalid_argument("the command is incomplete");
    return word;
  }

  std::string Rest() {
    std::string rest;
    std::getline(in >> std::ws, rest);
    return rest;
  }

  int Count() {
    const std::string word = Word();
    const std::optional<int> count = Number<int>(word);
    if (!count || *count < 0) throw std::invalid_argument(word + " is not a count");
    return *count;
  }

  std::optional<int> OptionalSteps() {
    // Zero steps count as one.
    return AtEnd() ? std::nullopt : std::optional(std::max(1, Count()));
  }

  Target Place() {
    // Must be looked at before Word drops the quotes. Quotes make a name of a text with a comma,
    // while a bare 640,360 is a point.
    const bool isQuoted = !AtEnd() && in.peek() == '"';
    std::string word = Word();
    const std::size_t comma = word.find(',');
    if (isQuoted || comma == word.npos) return word;
    const auto x = Number<float>(word.substr(0, comma));
    const auto y = Number<float>(word.substr(comma + 1));
    if (!x || !y) throw std::invalid_argument(word + " is not X,Y");
    return {*x, *y};
  }

 private:
  template <class T>
  static std::optional<T> Number(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be the number, so "3x" is refused. from_chars also reads "inf" and
    // "nan", which the last test keeps out.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
  }

  std::istringstream in;
};

// Holds references for the length of one command only.
struct Call {
  Player& player;
  Arguments& args;
  Json& reply;
};

void Drag(Call call) {
  // Read in statements of their own, because the order in which a call's arguments are evaluated
  // is not fixed and the two places could be swapped.
  const Target from = call.args.Place();
  const Target to = call.args.Place();
  call.player.Drag(from, to, call.args.OptionalSteps());
}

void Down(Call call) {
  const int finger = call.args.Count();
  call.player.Down(finger, call.args.Place());
}

void Move(Call call) {
  const int finger = call.args.Count();
  const Target to = call.args.Place();
  call.player.Move(finger, to, call.args.OptionalSteps().value_or(1));
}

void Open(Call call) {
  const std::string scene = call.args.Word();
  // The config takes all the rest of the line, so it may contain spaces and needs no quotes around
  // it.
  const std::optional<Json> config = call.args.AtEnd() ? Json() : Json::Parse(call.args.Rest());
  if (!config) throw std::invalid_argument("the config is not JSON");
  call.player.Open(scene, *config);
}

void Spawn(Call call) {
  const std::string name = call.args.Word();
  call.player.Spawn(name, call.args.Place());
}

void Tree(Call call) {
  call.reply.Set("scene", engine::Scenes::Active()->Name()).Set("nodes", DescribeNodes());
}

const std::map<std::string, void (*)(Call)> kCommands = {
    {"wait", [](Call call) { call.player.Wait(call.args.Count()); }},
    {"settle", [](Call call) { call.player.Settle(); }},
    {"open", Open},
    {"room", [](Call call) { call.player.Room(call.args.Word()); }},
    {"spawn", Spawn},
    {"tap", [](Call call) { call.player.Tap(call.args.Place()); }},
    {"drag", Drag},
    {"down", Down},
    {"move", Move},
    {"up", [](Call call) { call.player.Up(call.args.Count()); }},
    {"type", [](Call call) { call.player.Type(call.args.Rest()); }},
    {"back", [](Call call) { call.player.Back(); }},
    {"pause", [](Call call) { call.player.Pause(); }},
    {"quit", [](Call call) { call.player.Quit(); }},
    {"shot", [](Call call) { call.player.Shot(call.args.Word()); }},
    {"tree", Tree},
    {"monkey", [](Call call) { call.player.Monkey(call.args.Count()); }},
};

}  // namespace

Json RunCommand(Player& player, std::string_view line) {
  Json reply = Json::Object({{"ok", true}});
  try {
    Arguments args(line);
    const std::string name = args.Word();
    if (!kCommands.contains(name)) throw std::invalid_argument("there is no command " + name);
    if (!player.IsRunning()) throw std::runtime_error("the game has quit");
    kCommands.at(name)({player, args, reply});
    // Checked only once the handler has taken its words, so a command with words left over has
    // already acted when its reply says it failed.
    if (!args.AtEnd()) throw std::invalid_argument("left over: " + args.Rest());
  } catch (const std::exception& error) {
    reply.Set("ok", false).Set("error", error.what());
  }
  return reply;
}

}  // namespace zorpa
