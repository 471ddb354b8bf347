// model_save.h - saving the edited model (Ctrl+G) and asking before edits would be lost.
//
// saveModelCommand asks for a file with the toolkit's file dialog in save mode, titled "Prizma: Dialogo para
// salvar modelo", listing "*.prz" files and starting at the shown model's file (or "modelo.prz" in the
// working folder when no file is shown); the dialog asks before it replaces a file (" Arquivo Existente "), and a
// name typed without an extension gets ".prz".
// The model is written with writeModelFile (model_writing.h), whole or not at all. A file that cannot be
// written gets the message box " Mensagem de Erro " with "\n Nao foi possivel salvar o modelo: <reason> \n",
// the reason being the system's. After a save the written file is the shown model's file (model_open.h):
// its name is in the title, its heights are the saved ones, and the live reload knows the file it finds
// there for the program's own.
//
// mayDiscardChanges is asked before the model is replaced or the program ends (Ctrl+Q in either window, the main
// window's close button): true at once when every height
// is the file's; otherwise the box " Alteracoes nao Salvas " asks "Salvar as alteracoes?" with "Sim" (save as
// above, then go on if it was saved), "Nao" (go on without saving) and "Cancelar" (stay; so does closing the
// box).
#pragma once

bool saveModelCommand();  // true when the model was written
bool mayDiscardChanges(); // true: go on
