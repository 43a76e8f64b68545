#pragma once

// The commands of fenwold-cli. Version is asked for by the --version option alone.
enum class CliCommand { Forms, Import, Objects, Code, InitDb, Help, Version, Plan, Procedure, Preview, Apply };

// The commands that write whole-form resize code from a form file.
constexpr bool isLayoutCommand(CliCommand command) {
    return command == CliCommand::Plan || command == CliCommand::Procedure || command == CliCommand::Preview;
}

// Whether the command reads VB project or form files, and so takes --encoding for their code page.
constexpr bool readsVbFiles(CliCommand command) {
    return command == CliCommand::Forms || command == CliCommand::Import || isLayoutCommand(command) ||
           command == CliCommand::Apply;
}
