<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
</context>
<context>
    <name>ov::Adjustments</name>
    <message>
        <source>Volume: %1%</source>
        <translation>Громкость: %1%</translation>
    </message>
    <message>
        <source>Playback rate: %1</source>
        <translation>Скорость воспроизведения: %1</translation>
    </message>
    <message>
        <source>Brightness: %1%</source>
        <translation>Яркость: %1%</translation>
    </message>
    <message>
        <source>Contrast: %1%</source>
        <translation>Контрастность: %1%</translation>
    </message>
    <message>
        <source>Saturation: %1%</source>
        <translation>Насыщенность: %1%</translation>
    </message>
    <message>
        <source>HUE: %1%</source>
        <translation>Оттенок: %1%</translation>
    </message>
    <message>
        <source>Volume Mute!</source>
        <translation>Звук выключен!</translation>
    </message>
</context>
<context>
    <name>ov::ConfigFile</name>
    <message>
        <source>Orvane Player cannot save its settings:
%1

It keeps running with the settings it has, but changes will not be kept.</source>
        <translation>Orvane Player не может сохранить настройки:
%1

Плеер продолжит работу с текущими настройками, но изменения не будут сохранены.</translation>
    </message>
    <message>
        <source>Orvane Player could not save its settings as it closed:
%1

The settings file stays as it was; the changes made in this session are not kept.</source>
        <translation>Orvane Player не смог сохранить настройки при закрытии:
%1

Файл настроек остался прежним; изменения, сделанные за этот сеанс, не сохранены.</translation>
    </message>
    <message>
        <source>Settings file damaged and repaired; old copy kept as %1</source>
        <translation>Файл настроек был повреждён и восстановлен; старая копия сохранена как %1</translation>
    </message>
</context>
<context>
    <name>ov::Dvd</name>
    <message>
        <source>No DVD disk found</source>
        <translation>DVD-диск не найден</translation>
    </message>
    <message>
        <source>No DVD information found</source>
        <translation>Сведения о DVD не найдены</translation>
    </message>
    <message>
        <source> (title: %1)</source>
        <translation> (раздел: %1)</translation>
    </message>
    <message>
        <source> (chapter: %1)</source>
        <translation> (глава: %1)</translation>
    </message>
</context>
<context>
    <name>ov::ErrorDialog</name>
    <message>
        <source>CRASH? :&apos;(</source>
        <translation>СБОЙ? :&apos;(</translation>
    </message>
    <message>
        <source>&amp;Copy To Clipboard</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>&amp;Terminate</source>
        <translation>&amp;Завершить</translation>
    </message>
</context>
<context>
    <name>ov::ErrorReport</name>
    <message>
        <source>This report is also kept in %1</source>
        <translation>Этот отчёт также сохранён в %1</translation>
    </message>
    <message>
        <source>This report could not be kept in %1: %2</source>
        <translation>Не удалось сохранить этот отчёт в %1: %2</translation>
    </message>
</context>
<context>
    <name>ov::FileInformation</name>
    <message>
        <source>File information</source>
        <translation>Информация о файле</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Формат файла</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Поток</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Video Size </source>
        <translation>Размер кадра </translation>
    </message>
    <message>
        <source>Codec FourCC</source>
        <translation>FourCC кодека</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Frame Count</source>
        <translation>Число кадров</translation>
    </message>
    <message>
        <source>Stream </source>
        <translation>Поток </translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Audio #</source>
        <translation>Аудио №</translation>
    </message>
    <message>
        <source>Add. information</source>
        <translation>Доп. информация</translation>
    </message>
    <message>
        <source>Director</source>
        <translation>Режиссёр</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Авторские права</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
    <message>
        <source>Second Genre</source>
        <translation>Второй жанр</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
</context>
<context>
    <name>ov::Loader</name>
    <message>
        <source>Error: A movie named %1 is not exist!!</source>
        <translation>Ошибка: фильм %1 не существует!</translation>
    </message>
    <message>
        <source>Sorry! But Orvane Player is only VIDEO player.</source>
        <translation>Извините, но Orvane Player воспроизводит только ВИДЕО.</translation>
    </message>
    <message>
        <source>Sorry! This file: %1 is NOT exists!</source>
        <translation>Извините! Файл %1 НЕ существует!</translation>
    </message>
    <message>
        <source>Видео файлы|*.*</source>
        <translation>Видеофайлы|*.*</translation>
    </message>
    <message>
        <source>Cannot play: %1</source>
        <translation>Невозможно воспроизвести: %1</translation>
    </message>
</context>
<context>
    <name>ov::MainWindowView</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Hide to the notification area</source>
        <translation>Свернуть в область уведомлений</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Воспроизведение / пауза</translation>
    </message>
    <message>
        <source>Open a movie</source>
        <translation>Открыть фильм</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>File information</source>
        <translation>Информация о файле</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Remove the selected file</source>
        <translation>Убрать выбранный файл</translation>
    </message>
    <message>
        <source>Empty the list</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировать</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Play the next file</source>
        <translation>Воспроизвести следующий файл</translation>
    </message>
    <message>
        <source>Play the previous file</source>
        <translation>Воспроизвести предыдущий файл</translation>
    </message>
</context>
<context>
    <name>ov::PlaylistOps</name>
    <message>
        <source>Видео файлы|*.*</source>
        <translation>Видеофайлы|*.*</translation>
    </message>
    <message>
        <source>Does not done yet.</source>
        <translation>Пока не реализовано.</translation>
    </message>
</context>
<context>
    <name>ov::PlaylistView</name>
    <message>
        <source>del</source>
        <translation>уд.</translation>
    </message>
</context>
<context>
    <name>ov::PowerOff</name>
    <message>
        <source>Exit Error</source>
        <translation>Ошибка выхода</translation>
    </message>
</context>
<context>
    <name>ov::PreferencesDialog</name>
    <message>
        <source>Orvane Player Preferences</source>
        <translation>Настройки Orvane Player</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Files association</source>
        <translation>Типы файлов</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Layout options</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Playlist events</source>
        <translation>Поведение списка</translation>
    </message>
    <message>
        <source>On load file</source>
        <translation>При загрузке файла</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>On close program</source>
        <translation>При закрытии программы</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Left button, double click</source>
        <translation>Двойной щелчок</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Колесо</translation>
    </message>
    <message>
        <source>Right mouse</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Do not show in full screen mode</source>
        <translation>Скрывать в полноэкранном режиме</translation>
    </message>
    <message>
        <source>Show in window mode</source>
        <translation>Показывать в оконном режиме</translation>
    </message>
    <message>
        <source>Seek. By keys, in seconds</source>
        <translation>Перемотка клавишами, секунд</translation>
    </message>
    <message>
        <source>Seek. Jump, in seconds</source>
        <translation>Перемотка прыжком, секунд</translation>
    </message>
    <message>
        <source>ScreenShots folder:</source>
        <translation>Папка для снимков:</translation>
    </message>
    <message>
        <source>...</source>
        <translation type="vanished">...</translation>
    </message>
    <message>
        <source>On-video text color:</source>
        <translation>Цвет текста на видео:</translation>
    </message>
    <message>
        <source>On-video text size:</source>
        <translation>Размер текста на видео:</translation>
    </message>
    <message>
        <source>DVD Autorun</source>
        <translation>Автозапуск DVD</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ничего</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Списки</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Цвет фона:</translation>
    </message>
    <message>
        <source>Font color:</source>
        <translation>Цвет шрифта:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Размер шрифта:</translation>
    </message>
    <message>
        <source>Show numbers</source>
        <translation>Показывать номера</translation>
    </message>
    <message>
        <source>Show duration</source>
        <translation>Показывать длительность</translation>
    </message>
    <message>
        <source>On playlist end:</source>
        <translation>В конце списка:</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ничего не делать</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Закрыть плеер</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Выключить компьютер</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Случайный порядок</translation>
    </message>
    <message>
        <source>Resize window to movie bounds</source>
        <translation>Окно по размеру фильма</translation>
    </message>
    <message>
        <source>Switch to fullscreen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Start playback</source>
        <translation>Начинать воспроизведение</translation>
    </message>
    <message>
        <source>Seek to last playing position</source>
        <translation>С места остановки</translation>
    </message>
    <message>
        <source>Disable screensaver</source>
        <translation>Отключать заставку</translation>
    </message>
    <message>
        <source>Allow multiple instances</source>
        <translation>Разрешить несколько копий</translation>
    </message>
    <message>
        <source>Reverse playback time</source>
        <translation>Оставшееся время</translation>
    </message>
    <message>
        <source>Pause video when minimized</source>
        <translation>Пауза при сворачивании</translation>
    </message>
    <message>
        <source>Play/pause on in/active window</source>
        <translation>Пауза в неактивном окне</translation>
    </message>
    <message>
        <source>Rewind on playback finish</source>
        <translation>В начало по окончании</translation>
    </message>
    <message>
        <source>Remember last movie</source>
        <translation>Запоминать последний фильм</translation>
    </message>
    <message>
        <source>Remember playlist</source>
        <translation>Запоминать список воспроизведения</translation>
    </message>
    <message>
        <source>Remember Window State</source>
        <translation>Запоминать состояние окна</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Hide mouse after</source>
        <translation>Скрывать через</translation>
    </message>
    <message>
        <source>second(s) of</source>
        <translation>сек.</translation>
    </message>
    <message>
        <source>inactivity</source>
        <translation>бездействия</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Move window</source>
        <translation>Двигать окно</translation>
    </message>
    <message>
        <source>Mute sound</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Window / Fullscreen</source>
        <translation>Окно/весь экран</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Open a new movie</source>
        <translation>Открыть фильм</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Перемотка</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>HUE</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>Play speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Reverse wheel direction</source>
        <translation>Обратное направление колеса</translation>
    </message>
    <message>
        <source>Show/hide control panel</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>Show/hide all panels</source>
        <translation>Все панели</translation>
    </message>
    <message>
        <source>Oops...</source>
        <translation>Упс...</translation>
    </message>
    <message>
        <source>This key already in use!</source>
        <translation>Эта клавиша уже используется!</translation>
    </message>
    <message>
        <source>A key already in use!</source>
        <translation>Клавиша уже используется!</translation>
    </message>
    <message>
        <source>You cannot press *Change* button for non-existing action, In that case you must as first press *Add* button.</source>
        <translation>Нельзя нажать *Изменить* для несуществующего действия. Сначала нажмите *Добавить*.</translation>
    </message>
    <message>
        <source>Now settings are defaults! Press &quot;Apply changes&quot; to done.</source>
        <translation>Установлены настройки по умолчанию! Нажмите «Применить», чтобы сохранить их.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Тёмно-бордовый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>These keys are bound to more than one action: %1. Only the first binding of each will work. Apply anyway?</source>
        <translation>Эти клавиши назначены нескольким действиям: %1. Сработает только первое назначение каждой. Всё равно применить?</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Серо-зелёный</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Небесно-голубой</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Кремовый</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Средне-серый</translation>
    </message>
</context>
<context>
    <name>ov::Screenshots</name>
    <message>
        <source>Screenshot failed: %1</source>
        <translation>Не удалось сделать снимок: %1</translation>
    </message>
</context>
<context>
    <name>ov::Seeking</name>
    <message>
        <source>Seek: %1</source>
        <translation>Перемотка: %1</translation>
    </message>
</context>
<context>
    <name>ov::ShutdownDialog</name>
    <message>
        <source>Computer will be turned off in</source>
        <translation>Компьютер выключится через</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>сек.</translation>
    </message>
    <message>
        <source>Shutdown Now!</source>
        <translation>Выключить!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ov::SystemChecks</name>
    <message>
        <source>Orvane Player required Direct 9, not lower.</source>
        <translation>Для Orvane Player нужен Direct 9 или новее.</translation>
    </message>
    <message>
        <source>No sound card detected!</source>
        <translation>Звуковая карта не обнаружена!</translation>
    </message>
</context>
<context>
    <name>ov::TrayIcon</name>
    <message>
        <source>No movie loaded!</source>
        <translation>Фильм не загружен!</translation>
    </message>
    <message>
        <source>Right now you are looking:</source>
        <translation>Сейчас вы смотрите:</translation>
    </message>
</context>
<context>
    <name>ov::WindowActions</name>
    <message>
        <source>Are you back?.</source>
        <translation>Вы вернулись?</translation>
    </message>
    <message>
        <source>Continue watching %1...</source>
        <translation>Продолжаем просмотр: %1...</translation>
    </message>
    <message>
        <source>Pausing...</source>
        <translation>Пауза...</translation>
    </message>
    <message>
        <source>You are switched to other window, playback on pause.</source>
        <translation>Вы переключились на другое окно, воспроизведение приостановлено.</translation>
    </message>
</context>
</TS>
