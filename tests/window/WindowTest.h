#pragma once
// A main window over a temporary program folder, with its messages and the
// application's error reports recorded instead of shown.

#include "FileNameEdit.h"
#include "MainForm.h"
#include "MessageBox.h"
#include "MessageRecorder.h"
#include "OrvoApplication.h"
#include "QtPrinters.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        Application()->SetErrorSink(errors.Sink());
    }
    void TearDown() override { Application()->SetErrorSink(ShowErrorBox); }

    static TOrvoApplication* Application() { return qobject_cast<TOrvoApplication*>(QCoreApplication::instance()); }

    QString Folder() const { return folder.path() + QLatin1Char('/'); }
    QString SettingsFile() const { return Folder() + QStringLiteral("ScrivelOrvo.ini"); }

    std::unique_ptr<TScrivelMainForm> MakeWindow(const QString& programFolder)
    {
        return std::make_unique<TScrivelMainForm>(programFolder, messages.Sink());
    }
    std::unique_ptr<TScrivelMainForm> MakeWindow() { return MakeWindow(Folder()); }

    QTemporaryDir folder;
    MessageRecorder messages;  // the generation's message boxes
    MessageRecorder errors;    // the application's error reports
};
