// info_box.cpp - the texts of the information box. The course data and the student's fields are to be
// filled in by whoever hands the project in.
#include "app/info_box.h"

#include "toolkit/tk_text.h"
#include "toolkit/toolkit.h"

const char* const infoBoxTitle = N_("  Informacoes do Projeto  ");

const char* const infoBoxText = N_("\n"
                                   "   Disciplina: GRF 0000 - Periodo 0000.0               \n"
                                   "   Sistemas Graficos para Engenharia                    \n"
                                   "\n"
                                   "   Departamento de Engenharia                           \n"
                                   "   Universidade                                         \n"
                                   "\n"
                                   "   Trabalho: visualizador de solidos extrudados         \n"
                                   "\n"
                                   "   Aluno: ______________________________                \n"
                                   "   Data:  ____/____/________                            \n");

void showInfoBox() {
    tkMessage(tkText(infoBoxTitle), tkText(infoBoxText));
}
