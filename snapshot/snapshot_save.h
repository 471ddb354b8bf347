// snapshot_save.h - saving the snapshot's picture as a PNG file (Ctrl+S in the snapshot window).
//
// saveSnapshotPicture copies the picture the canvas shows at that moment - exactly its pixels - and asks for a
// file with the toolkit's file dialog in save mode, titled "Prizma: Dialogo para salvar imagem", which starts
// at "snapshot.png" in the working folder and lists "*.png" files (a name typed without an extension gets
// ".png"; it asks before replacing a file). The copy
// is written with writePng (png_writer.h), the writer prizma-render uses, whole or not at all: through a
// temporary file beside the target and a rename. A cancelled dialog writes nothing. A file that cannot be
// written gets the message box " Mensagem de Erro " with "\n Nao foi possivel salvar a imagem: <reason> \n",
// the reason being the system's ("Permission denied", "Read-only file system", ...).
#pragma once

struct Canvas2D;

void saveSnapshotPicture(Canvas2D* canvas); // nothing happens for a null canvas or one without pixels
